/*
 * Each list is a function-local static, built on the first call and returned by reference, so
 * every caller shares one vector whose code and name pointers refer to string literals that last
 * for the whole program.
 */
#include "module/SlipClassCodes.h"

const std::vector<SlipClassCode>& HousingDeductionKinds() {
    // Codes run 01 to 16 in order, so an entry's index is its code less one.
    static const std::vector<SlipClassCode> kinds = {
        {"01", "住"},         {"02", "認"},         {"03", "増"},         {"04", "震"},
        {"05", "住（特）"},   {"06", "認（特）"},   {"07", "増（特）"},   {"08", "住（特特）"},
        {"09", "認（特特）"}, {"10", "震（特特）"}, {"11", "住（特特特）"}, {"12", "認（特特特）"},
        {"13", "震（特特特）"}, {"14", "住（特家）"}, {"15", "認（特家）"}, {"16", "震（特家）"},
    };
    return kinds;
}

const std::vector<SlipClassCode>& DependantClasses() {
    static const std::vector<SlipClassCode> classes = {
        {"00", "国外扶養　無"},
        {"01", "国外扶養　有（30歳未満又は70歳以上）"},
        {"02", "国外扶養　有（30歳以上70歳未満、留学生）"},
        {"03", "国外扶養　有（30歳以上70歳未満、障害者）"},
        {"04", "国外扶養　有（30歳以上70歳未満、38万円以上送金）"},
    };
    return classes;
}
