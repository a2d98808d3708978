# Settings for every target of the WebAssembly build.

# The redraw skips a failed drawing step by catching its exception. Native WebAssembly
# exceptions cost nothing while nothing throws; every object must use the same mode.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Emscripten's JavaScript optimizer, run at link time, loads acorn. Debian's Node.js finds
# Debian's node-acorn by itself, other builds of Node.js only through NODE_PATH.
find_path(KEPLER_ACORN_PATH acorn/package.json
          PATHS /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KEPLER_ACORN_PATH)
    message(FATAL_ERROR "acorn for Node.js not found: tools/ensure-packages.sh web installs it")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${KEPLER_ACORN_PATH}")

find_program(KEPLER_NODE NAMES node nodejs REQUIRED)

# The page's script is minified with Debian's terser, found the same way.
find_path(KEPLER_TERSER_PATH terser/package.json
          PATHS /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KEPLER_TERSER_PATH)
    message(FATAL_ERROR "terser for Node.js not found: tools/ensure-packages.sh web installs it")
endif()
