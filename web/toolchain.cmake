# The web preset's toolchain: finds Emscripten's own toolchain file and hands over to it. It lies
# beside emcc wherever Emscripten is installed (an SDK, a distribution's package); EMSCRIPTEN may
# name that folder, and Debian's place is the last resort.
set(kepler_emscripten_dirs)
if(DEFINED ENV{EMSCRIPTEN})
    list(APPEND kepler_emscripten_dirs $ENV{EMSCRIPTEN})
endif()
find_program(KEPLER_EMCC emcc)
if(KEPLER_EMCC)
    get_filename_component(kepler_emcc_real ${KEPLER_EMCC} REALPATH)
    get_filename_component(kepler_emcc_dir ${kepler_emcc_real} DIRECTORY)
    list(APPEND kepler_emscripten_dirs ${kepler_emcc_dir})
endif()
list(APPEND kepler_emscripten_dirs /usr/share/emscripten)
foreach(dir ${kepler_emscripten_dirs})
    if(EXISTS ${dir}/cmake/Modules/Platform/Emscripten.cmake)
        include(${dir}/cmake/Modules/Platform/Emscripten.cmake)
        return()
    endif()
endforeach()
message(FATAL_ERROR "Emscripten's toolchain not found in ${kepler_emscripten_dirs}: "
                    "tools/ensure-packages.sh web installs it")
