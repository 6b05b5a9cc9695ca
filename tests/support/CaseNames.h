#pragma once

#include <string>

namespace broadsider::testing {

// Names each case of a parameterised test after the `name` field of its parameter.
struct CaseNames {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& tested) const {
        return tested.param.name;
    }
};

}  // namespace broadsider::testing
