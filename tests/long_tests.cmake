# Read by ctest after the discovered tests: the longest of them (a minute or
# more each in the sanitizer build on a loaded machine) start first, so that
# a run on many cores does not end on one of them alone. A name that is no
# longer a test is passed over.
foreach(name
    [=[FirstLevels/MonstersPlayerLevel.WinsFromTheMenuAndTheWinIsRecorded/TimedMonsters1  # GetParam() = timed Monsters level 1]=]
    TexturePagesLongRun.EveryImageLoadedAndReleasedAHundredTimesKeepsPagesAndMemoryBounded
    BlocksHoldTest.NoSequenceOfPressesMovesAndReleasesMakesOrLosesAMonsterTile
    HelpScreensTest.EachMissingPictureIsLoggedAndTheScriptsStillLoop
    ScreenLayoutTest.ThePlayerChoiceOnAFirstStartAndForAnotherPlayer
    PuzzleScreenTest.TheProgressBarsItemsComeAsWaitingTilesInTheOrderOfTheirSteps)
  set_tests_properties("${name}" PROPERTIES COST 1000)
endforeach()
