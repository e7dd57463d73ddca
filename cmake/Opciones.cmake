# Warning flags for the project's own targets (kept PRIVATE so that they never
# leak into Qt or system headers) and the optional sanitizer build.
add_library(vorsel_warnings INTERFACE)
add_library(vorsel::warnings ALIAS vorsel_warnings)
target_compile_options(vorsel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wformat=2 -Werror)

# lld links the many test programs several times faster than the default
# linker; used wherever the compiler can reach it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VORSEL_LLD)
if(VORSEL_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(VORSEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# vorsel_target(<name>): the project's settings for one of its own targets;
# it compiles only after the includes passed the layer check (cmake/Capas.cmake).
function(vorsel_target name)
  target_link_libraries(${name} PRIVATE vorsel::warnings)
  add_dependencies(${name} vorsel_capas)
  set_property(GLOBAL APPEND PROPERTY VORSEL_TARGETS ${name})
endfunction()

# vorsel_ruta_prueba(<target> <macro> <path>): defines <macro> in <target> as
# <path> (a generator expression is fine) relative to the folder of the
# target's program, so that the compile command, and with it the compiler
# cache's key, is the same in every clone. The test turns it back into a full
# path with RutaPrueba() (tests/apoyo/RutaPrueba.h).
function(vorsel_ruta_prueba target macro ruta)
  target_compile_definitions(${target} PRIVATE
    ${macro}="$<PATH:RELATIVE_PATH,${ruta},${CMAKE_CURRENT_BINARY_DIR}>")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/apoyo)
endfunction()

# Coverage instrumentation for the libFuzzer programs: every project object is
# built for fuzzing; only the fuzz programs link the fuzzer's own main.
if(VORSEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
