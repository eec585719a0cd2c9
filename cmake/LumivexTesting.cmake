# lumivex_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [GUI])
# Adds a QtTest executable and its CTest entry. Tests labelled "engine" also run in the sanitizer build;
# GUI tests are skipped in engine-only builds. The real sample files (tests/data) are passed in the environment.
set(LUMIVEX_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/tests/data")

function(lumivex_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
    if(T_GUI AND LUMIVEX_ENGINE_ONLY)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMIVEX_TESTDATA=${LUMIVEX_TESTDATA_DIR};LUMIVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR};LUMIVEX_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
