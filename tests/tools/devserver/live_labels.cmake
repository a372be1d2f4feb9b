# Labels of the live tests, set by ctest once the discovered tests are listed: "live" for the
# thousand hands, "live-smoke" for the shorter run over five seeds. Nothing is set while the
# test program is not built.
foreach(entry "LiveRule.PlaysAThousandHandsAgainstThreeBotsInStepWithTheServersTrace=live"
              "LiveRuleSmoke.PlaysTwoHundredHandsWithEachOfFiveSeeds=live-smoke")
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 label)
  list(FIND devserver_tests_TESTS "${name}" listed)
  if(listed GREATER -1)
    set_tests_properties("${name}" PROPERTIES LABELS "${label}")
  endif()
endforeach()
