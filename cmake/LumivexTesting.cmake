# lumivex_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [GUI])
# Adds a QtTest executable and its CTest entry. Tests labelled "engine" also run in the sanitizer build;
# GUI tests are skipped in engine-only builds. The real sample files (tests/data) are passed in the environment.
set(LUMIVEX_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/tests/data")
# Points HOME, TMPDIR and the XDG folders of a test program at a fresh folder of its own (see the file).
set(LUMIVEX_TEST_OWN_FOLDERS "${CMAKE_SOURCE_DIR}/tests/support/OwnFolders.cpp")

# A GUI test fails on any warning of a connection, or of a method looked up by its name: the forms'
# automatic connections and the tests' invokeMethod calls still name members in strings. QtTest replaces
# the message handler for the whole run and passes nothing on, so the warning is caught in the output;
# -maxwarnings 0 because QtTest stops printing messages after 2000.
set(LUMIVEX_CONNECT_WARNINGS "QObject::(dis)?connect|QMetaObject::invokeMethod: |QMetaObject::connectSlotsByName: ")
set(LUMIVEX_GUI_TEST_ARGS -maxwarnings 0)

# Puts that guard on one CTest entry; its command must pass LUMIVEX_GUI_TEST_ARGS.
function(lumivex_guard_connections test_name)
    set_tests_properties(${test_name} PROPERTIES FAIL_REGULAR_EXPRESSION "${LUMIVEX_CONNECT_WARNINGS}")
endfunction()

function(lumivex_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
    if(T_GUI AND LUMIVEX_ENGINE_ONLY)
        return()
    endif()
    # Each test program works in folders of its own, made and removed by the program itself.
    add_executable(${name} ${T_SOURCES} ${LUMIVEX_TEST_OWN_FOLDERS})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    if(LUMIVEX_SANITIZE)
        target_compile_definitions(${name} PRIVATE LUMIVEX_UNDER_SANITIZERS)
    endif()
    set(args)
    if(T_GUI)
        set(args ${LUMIVEX_GUI_TEST_ARGS})
    endif()
    add_test(NAME ${name} COMMAND ${name} ${args})
    set(environment "QT_QPA_PLATFORM=offscreen;LUMIVEX_TESTDATA=${LUMIVEX_TESTDATA_DIR};LUMIVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR};LUMIVEX_BINARY_DIR=${CMAKE_BINARY_DIR}")
    if(T_GUI AND LUMIVEX_SANITIZE)
        # What Qt's offscreen platform itself keeps at exit is no leak of ours.
        list(APPEND environment "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan-qt-offscreen.supp")
    endif()
    # A hang guard, not a speed test: under the sanitizers every step costs several times more, and a busy
    # machine must not turn that into a failure.
    set(timeout 600)
    if(LUMIVEX_SANITIZE)
        set(timeout 1800)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${timeout}
        ENVIRONMENT "${environment}")
    if(T_GUI)
        lumivex_guard_connections(${name})
    endif()
endfunction()
