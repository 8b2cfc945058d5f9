# Helpers shared by tests of several areas and by the benchmarks: kelvaro_test_support (JPEG
# and PNG files for test gamepacks). Included by the top-level CMakeLists.txt before tests and
# benchmarks.
add_library(kelvaro_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/jpeg_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/jpeg_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/png_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/png_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/hostile_jpeg.cpp ${CMAKE_CURRENT_LIST_DIR}/hostile_jpeg.h)
target_include_directories(kelvaro_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kelvaro_test_support PUBLIC kelvaro_picture JPEG::JPEG PNG::PNG)
kelvaro_warnings(kelvaro_test_support)
