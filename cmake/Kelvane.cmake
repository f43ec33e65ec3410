# The offscreen platform's own screen is 800 x 800, smaller than the main window, which then
# makes itself smaller and scrolls; headless runs get a desktop-sized screen instead.
set(KELVANE_OFFSCREEN "offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/offscreen-screen.json")

# kelvane_add_test(name SOURCES a.cpp ... LIBS lib ... [XVFB | ATSPI])
# A QtTest executable, registered with CTest and run headless: offscreen, or with
# XVFB on a private X server with the real xcb platform, for tests of real windows;
# ATSPI adds a private D-Bus session, on which the accessibility bus starts when the
# test first asks for it, for tests that use the program as a screen reader does.
function(kelvane_add_test name)
  cmake_parse_arguments(ARG "XVFB;ATSPI" "" "SOURCES;LIBS" ${ARGN})
  kelvane_build_test(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  if(ARG_ATSPI)
    kelvane_register_test(${name} ${name} ATSPI)
  elseif(ARG_XVFB)
    kelvane_register_test(${name} ${name} XVFB)
  else()
    kelvane_register_test(${name} ${name})
  endif()
endfunction()

# kelvane_build_test(name SOURCES a.cpp ... LIBS lib ...)
# The executable alone, for a test that kelvane_register_test runs in several settings. It
# keeps the program's settings in a fresh folder of its own (kelvane_private_settings).
function(kelvane_build_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS} kelvane_resources kelvane_private_settings)
endfunction()

# kelvane_register_test(run target [XVFB [XVFB_RESOURCE "Name: value"] | ATSPI] [ENVIRONMENT VAR=value ...])
# Registers the test executable target with CTest under the name run, headless as above; on
# its X server the resource is set as a desktop sets it (Xft.dpi for a scaled screen). With
# ATSPI the D-Bus session starts inside the X server's environment, so that the accessibility
# bus keeps its socket in that server's private runtime folder, apart from the tests beside it.
function(kelvane_register_test run target)
  cmake_parse_arguments(ARG "XVFB;ATSPI" "XVFB_RESOURCE" "ENVIRONMENT" ${ARGN})
  set(session)
  if(ARG_ATSPI)
    set(session dbus-run-session --)
    set(ARG_XVFB ON)
  endif()
  if(ARG_XVFB)
    set(resource)
    if(ARG_XVFB_RESOURCE)
      set(resource --resource "${ARG_XVFB_RESOURCE}")
    endif()
    add_test(NAME ${run} COMMAND ${PROJECT_SOURCE_DIR}/tests/with-xvfb ${resource} ${session} $<TARGET_FILE:${target}>)
    set(env "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${run} COMMAND ${target})
    set(env "QT_QPA_PLATFORM=${KELVANE_OFFSCREEN}")
  endif()
  # The program speaks the locale's language; the tests read its English whatever the
  # machine's locale, and set another one where they mean to.
  list(APPEND env "LC_ALL=C.UTF-8" "LANGUAGE=" ${ARG_ENVIRONMENT})
  if(KELVANE_SANITIZE)
    # libxkbcommon-x11 passes strndup atom names without a terminating zero, which
    # strict string checks take for an overflow: the xcb platform cannot start under them.
    set(strict_strings ":strict_string_checks=1")
    if(ARG_XVFB)
      set(strict_strings "")
    endif()
    list(APPEND env
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1${strict_strings}"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  endif()
  set_tests_properties(${run} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()

# kelvane_add_bench(name SOURCES a.cpp ... LIBS lib ...)
# A benchmark executable; `make bench` runs every one of them.
function(kelvane_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kelvane_resources kelvane_private_settings)
  set_property(GLOBAL APPEND PROPERTY KELVANE_BENCHMARKS ${name})
endfunction()
