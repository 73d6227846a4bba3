#pragma once
// The name of a parameterised test's case in its test name (and so in ctest's): the case's own `name`,
// never its printed bytes, so that `ctest -R` and `--rerun-failed` name the same case every run.

#include <gtest/gtest.h>

#include <string>

namespace jcyl::testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace jcyl::testing
