# The libraries the core stands on. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 raqm fribidi)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml spng zlib)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)

# Only the headers: the virtual machine loads the library, not the other way round.
# Debian's JDK 17, which scripts/packages.txt installs, whatever else the PATH offers.
if(NOT DEFINED JAVA_HOME AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
    set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})
