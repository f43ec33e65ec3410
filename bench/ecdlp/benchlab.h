#pragma once

// What the attack benchmarks share.

#include "attack.h"
#include "labcurve.h"

#include <algorithm>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The lab curve's problem, its order known.
inline ecdlp::DlogProblem problemOf(const ecdlp::LabInstance &lab)
{
    ecdlp::DlogProblem problem;
    problem.curve = lab.curve;
    problem.base = lab.base;
    problem.target = lab.target;
    problem.order = lab.order;
    problem.groupOrder = lab.order;
    return problem;
}
