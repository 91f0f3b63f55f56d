# RapidJSON is header-only; the notice reader needs its include directory.
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
target_include_directories(orvane_core PRIVATE ${RAPIDJSON_INCLUDE_DIR})
