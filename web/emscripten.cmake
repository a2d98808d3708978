# Settings for every target of the WebAssembly build.

# The redraw skips a failed drawing step by catching its exception. Native WebAssembly
# exceptions cost nothing while nothing throws; every object must use the same mode.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The folder holding a Node.js module from Debian, for NODE_PATH: Debian's Node.js finds
# Debian's modules by itself, other builds of Node.js only through NODE_PATH.
function(kepler_find_node_module variable module)
    find_path(${variable} ${module}/package.json
              PATHS /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR
                "${module} for Node.js not found: tools/ensure-packages.sh web installs it")
    endif()
endfunction()

# Emscripten's JavaScript optimizer, run at link time, loads acorn.
kepler_find_node_module(KEPLER_ACORN_PATH acorn)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${KEPLER_ACORN_PATH}")

find_program(KEPLER_NODE NAMES node nodejs REQUIRED)

# The page's script is minified with Debian's terser.
kepler_find_node_module(KEPLER_TERSER_PATH terser)
