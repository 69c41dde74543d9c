# The content builder decides by itself what is out of date, so this target always runs.

set(LOTTAROO_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

add_custom_target(content ALL
    COMMAND ${SYSTEM_PYTHON} -B tools/content --source content --out ${LOTTAROO_CONTENT_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the content")
