#pragma once
// The coded classes of the salary withholding slip: the codes its XML carries and the names its
// screens list them by, which the preview shows too. Names are UTF-8.
#include <vector>

struct SlipClassCode {
    const char* code;
    const char* name;
};

// 住宅借入金等特別控除区分, in the order the lists show them; an edition offers the first ones.
const std::vector<SlipClassCode>& HousingDeductionKinds();
// 区分 of a qualifying dependant from Reiwa 5 on (the overseas-dependant classes).
const std::vector<SlipClassCode>& DependantClasses();
