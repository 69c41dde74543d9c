"""Everything that a module under content/ needs: `from kit import *`. See docs/content.md."""

from .art import *
from .blocks import *
from .colors import *
from .declare import *
from .icons import *
from .lettering import *
from .motions import *
from .scenery import *
from .shapes import *
from .sounds import *
from .themes import *
