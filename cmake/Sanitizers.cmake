# Sanitizers apply to every target of the build, so that libraries and tests agree.
if(KELVARO_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(KELVARO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT KELVARO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "KELVARO_SANITIZE must be empty, address or thread")
endif()

# Release builds get the hardening Debian builds its packages with: fortified libc calls,
# stack protection, and relocations made read-only and bound at start-up.
if(KELVARO_SANITIZE STREQUAL "" AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
