# The Models, Updates, Library and Arcade pages driven in the real program.
add_executable(tarven_models_journey_tests
  models_journey.cpp
  models_journey_test.cpp
  update_journey_test.cpp
  arcade_journey_test.cpp
  ${PROJECT_SOURCE_DIR}/qt/tests/window/picture_leak_suppressions.cpp)
target_link_libraries(tarven_models_journey_tests PRIVATE tarven_program_journey GTest::gtest_main)
target_compile_definitions(tarven_models_journey_tests PRIVATE
  TARVEN_MODELS_JOURNEY_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/make_models_journey_fixtures.py"
  TARVEN_BASE_MANIFEST="${PROJECT_SOURCE_DIR}/core/tests/ops/data/small_manifest.json")
gtest_discover_tests(tarven_models_journey_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS qt_app TIMEOUT 120
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=Fusion;QT_SCALE_FACTOR=1")
