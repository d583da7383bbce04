# Precompiled headers for the test programs and their support libraries.
#
# Most of a test file's compile time under the sanitizers is GoogleTest, the
# standard library and, in the host's tests, Qt Core. Each test target reuses one
# of four precompiled headers made once per build: with or without Qt, for
# executables (-fPIE) or for static libraries (-fPIC), since clang takes a
# precompiled header only where those flags match (and -pthread, which some
# targets get from Qt or Threads, is given to all). Only system headers go in,
# so that a change to the project's own headers never rebuilds them.
#
# The test programs are also compiled without optimisation: with the header,
# optimising their own code under the sanitizers takes most of their compile
# time, while their run time goes to the core, the host, Qt and the support
# libraries (the fault-injecting file service, the power-cut disk), which keep
# their flags. The sanitizers check the same. And they are compiled eight
# files at a time (a unity build), which halves what is left: the project's
# headers and the test framework's templates are read and instantiated once a
# batch. A file whose file-local names clash with a sibling's stays out of
# its batch (SKIP_UNITY_BUILD_INCLUSION in its folder's CMakeLists.txt).
#
# The headers only with clang: gcc quietly ignores a header made with other
# flags. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them. Without
# optimisation and in batches with any compiler: the ThreadSanitizer build,
# made with gcc, gains the same.
#
#   tarven_precompile_test_headers(<folder>...)
#
# at the end of the folder's CMakeLists.txt, where its targets and (for the
# host's tests) Qt are known.

set(tarven_test_std_headers
  <algorithm> <chrono> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <random> <sstream> <string> <string_view> <thread> <utility> <vector>
  <gtest/gtest.h>)
# Qt Core's alone: a Gui header seen by a test that links only Core would
# change it (qApp becomes a QGuiApplication).
set(tarven_test_qt_headers
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QJsonDocument> <QJsonObject> <QObject> <QProcess>
  <QSignalSpy> <QString> <QStringList> <QTemporaryDir> <QUrl> <QVariantMap>)

# Whether `target` links Qt, directly or through the libraries it links.
function(_tarven_links_qt target out)
  get_property(known GLOBAL PROPERTY _tarven_links_qt_${target} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY _tarven_links_qt_${target})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  set(answer OFF)
  set(libraries)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libraries ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND libraries ${interface})
  endif()
  foreach(library IN LISTS libraries)
    if(library MATCHES "^Qt6::")
      set(answer ON)
      break()
    endif()
    if(TARGET ${library} AND NOT library MATCHES "::")
      _tarven_links_qt(${library} linked)
      if(linked)
        set(answer ON)
        break()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _tarven_links_qt_${target} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

# Every buildsystem target defined in `folder` and below it.
function(_tarven_targets_below folder out)
  get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    _tarven_targets_below(${child} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The target that owns one of the four headers, made on first use.
function(_tarven_test_header_owner qt kind out)
  set(owner tarven_test_pch_${kind})
  set(headers ${tarven_test_std_headers})
  if(qt)
    string(APPEND owner _qt)
    list(APPEND headers ${tarven_test_qt_headers})
  endif()
  if(NOT TARGET ${owner})
    set(source ${PROJECT_BINARY_DIR}/tarven_test_pch/${owner}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The owner of a precompiled header; no code of its own.\n")
    add_library(${owner} OBJECT ${source})
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${owner} PRIVATE GTest::gtest)
    if(qt)
      # Only Qt Core's definitions: a header made with another module's
      # QT_<MODULE>_LIB would hand it to tests that do not link that module
      # (<QTest> differs by them, so it stays out). Qt's test module also
      # defines the test's own folders, which differ from test to test.
      target_link_libraries(${owner} PRIVATE Qt6::Core)
      target_include_directories(${owner} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    endif()
    if(kind STREQUAL "executable")
      set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${owner} PRIVATE -fPIE -O0)
    endif()
    target_compile_options(${owner} PRIVATE -pthread)
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

function(tarven_precompile_test_headers)
  set(headers ON)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(headers OFF)
  endif()
  foreach(folder IN LISTS ARGN)
    _tarven_targets_below(${folder} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        set(kind executable)
      elseif(type STREQUAL "STATIC_LIBRARY")
        set(kind library)
      else()
        continue()
      endif()
      # A program built without the sanitizers cannot take their header.
      get_target_property(options ${target} COMPILE_OPTIONS)
      if(options MATCHES "-fno-sanitize=all")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      if(NOT sources MATCHES "\\.cpp")
        continue()
      endif()
      if(kind STREQUAL "executable")
        target_compile_options(${target} PRIVATE -O0)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      endif()
      if(headers)
        _tarven_links_qt(${target} qt)
        _tarven_test_header_owner(${qt} ${kind} owner)
        target_compile_options(${target} PRIVATE -pthread)
        target_precompile_headers(${target} REUSE_FROM ${owner})
      endif()
    endforeach()
  endforeach()
endfunction()
