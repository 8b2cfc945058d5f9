# Helpers shared by tests of several areas: kelvaro_test_support (JPEG files for test gamepacks).
# Included by tests/CMakeLists.txt before the areas, so that every area's tests can link it.
add_library(kelvaro_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/jpeg_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/jpeg_writer.h)
target_include_directories(kelvaro_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kelvaro_test_support PUBLIC kelvaro_picture JPEG::JPEG)
kelvaro_warnings(kelvaro_test_support)
