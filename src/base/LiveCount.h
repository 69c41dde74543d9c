#pragma once

/// How many objects of the class exist, for finding leaks. Its constructor and destructor keep it, on the main thread.
template <class T>
inline int liveCount = 0;
