/*
 * Creates the list implementation for an output type, and gives lists that keep no contractors
 * their defaults: a contractor-scoped lookup that finds nothing, a count of zero, and contractor
 * keys that are ignored.
 */
#include "module/ZqIModuleDataList.h"

#include "module/ZqCModuleContractorList.h"
#include "module/ZqCModuleNullList.h"
#include "module/ZqCModuleRezodeList.h"

std::unique_ptr<ZqIModuleDataList> ZqIModuleDataList::Create(int outputType) {
    switch (outputType) {
        case 0:
            return std::make_unique<ZqCModuleRezodeList>();
        case 1:
            return std::make_unique<ZqCModuleContractorList>();
        default:
            return std::make_unique<ZqCModuleNullList>();
    }
}

bool ZqIModuleDataList::GetDeduction(int, int, DataKeyMap&) {
    return false;
}

int ZqIModuleDataList::GetDeductionListCount(int) {
    return 0;
}

void ZqIModuleDataList::SetContractorDataKeys(const std::vector<DATA_KEY>&) {}
