#pragma once

#include "framework/corvane/saves/SaveParser.h"
#include "framework/corvane/saves/SaveRecordTypes.h"
#include "tests/framework/saves/SaveTestRecords.h"

namespace fuzz {

/// A parser over the seven game-shaped records the tests and benchmarks use (the program
/// itself registers none yet), at the shipped serialization version.
inline const corvane::saves::SaveParser& GameShapedParser() {
    static corvane::saves::SaveRecordTypes types = [] {
        corvane::saves::SaveRecordTypes t;
        savetest::RegisterGameLikeRecords(t);
        return t;
    }();
    static const corvane::saves::SaveParser parser(types, 8);
    return parser;
}

}  // namespace fuzz
