/*
 * Hands out one validator per screen kind, built on demand. getValidator first looks in
 * m_Validators, the cache of validators already made. On a miss it looks the kind up in the static
 * ValidatorTable, calls the stored creator and caches the result, so each kind is constructed at
 * most once until clear() empties the cache. The factory keeps ownership through unique_ptr, and
 * callers get raw pointers that stay valid until clear() or destruction.
 */
#include "validator/ZqCDataValidatorFactory.h"

#include <functional>
#include <stdexcept>

#include "validator/ZqCDataValidatorSD00A010.h"
#include "validator/ZqCDataValidatorSD00A010DispForm.h"
#include "validator/ZqCDataValidatorSD00A010KGC.h"
#include "validator/ZqCDataValidatorSD00A010KYOUSAI_KIN.h"
#include "validator/ZqCDataValidatorSD00A010SH_KNH.h"
#include "validator/ZqCDataValidatorSD00A010_YEBLNC.h"
#include "validator/ZqCDataValidatorSD00A011.h"
#include "validator/ZqCDataValidatorSD00A011DispForm.h"
#include "validator/ZqCDataValidatorSD00D010.h"
#include "validator/ZqCDataValidatorSD00E010.h"
#include "validator/ZqCDataValidatorSD00E011.h"
#include "validator/ZqCDataValidatorSD00E020.h"
#include "validator/ZqCDataValidatorSD00E030.h"
#include "validator/ZqCDataValidatorSD00E035_1Page.h"
#include "validator/ZqCDataValidatorSD00E035_2Page.h"
#include "validator/ZqCDataValidatorSD00E070.h"
#include "validator/ZqCDataValidatorSD00E075.h"
#include "validator/ZqCDataValidatorSD00E080.h"
#include "validator/ZqCDataValidatorSD00E090.h"
#include "validator/ZqCDataValidatorSD00E100.h"
#include "validator/ZqCDataValidatorSD00E101.h"
#include "validator/ZqCDataValidatorSD00E102.h"
#include "validator/ZqCDataValidatorSD00E110.h"
#include "validator/ZqCDataValidatorSD00E111.h"
#include "platform/Cp932.h"

namespace {

using Creator = std::function<std::unique_ptr<ZqCDataValidator>()>;

// Wraps default construction of one validator type in a Creator, so the table can hold every type
// behind the common ZqCDataValidator base.
template <typename Validator>
Creator make() {
    return [] { return std::make_unique<Validator>(); };
}

// Screen kind -> its validator. Kinds absent here are refused. The validators of the trade
// reports (17-19, 23) are added to this table.
const std::map<int, Creator>& ValidatorTable() {
    // Built once, on the first call, as a function-local static. Kinds 8 to 11, 13 to 16, 20 to 22
    // and 24 to 26 have no entry and make getValidator throw.
    static const std::map<int, Creator> table = {
        {0, make<ZqCDataValidatorSD00A010>()},
        {1, make<ZqCDataValidatorSD00A010DispForm>()},
        {2, make<ZqCDataValidatorSD00E010>()},
        {3, make<ZqCDataValidatorSD00E011>()},
        {4, make<ZqCDataValidatorSD00E020>()},
        {5, make<ZqCDataValidatorSD00E030>()},
        {6, make<ZqCDataValidatorSD00E035_1Page>()},
        {7, make<ZqCDataValidatorSD00E035_2Page>()},
        {12, make<ZqCDataValidatorSD00D010>()},
        // The trade reports: main screen, report file for display, first and second form editions.
        {17, make<ZqCDataValidatorSD00A011>()},
        {18, make<ZqCDataValidatorSD00A011DispForm>()},
        {19, make<ZqCDataValidatorSD00E070>()},
        {23, make<ZqCDataValidatorSD00E075>()},
        // The loan balance, salary slip, national pension and mutual aid.
        {27, make<ZqCDataValidatorSD00A010_YEBLNC>()},
        {28, make<ZqCDataValidatorSD00A010KGC>()},
        {29, make<ZqCDataValidatorSD00E080>()},
        {30, make<ZqCDataValidatorSD00E090>()},
        {31, make<ZqCDataValidatorSD00A010SH_KNH>()},
        {32, make<ZqCDataValidatorSD00E100>()},
        {33, make<ZqCDataValidatorSD00E101>()},
        {34, make<ZqCDataValidatorSD00E102>()},
        {35, make<ZqCDataValidatorSD00A010KYOUSAI_KIN>()},
        {36, make<ZqCDataValidatorSD00E110>()},
        {37, make<ZqCDataValidatorSD00E111>()},
    };
    return table;
}

}  // namespace

// Goes through clear() so the validators are destroyed in its ascending-kind order.
ZqCDataValidatorFactory::~ZqCDataValidatorFactory() { clear(); }

ZqCDataValidator* ZqCDataValidatorFactory::getValidator(int kind) {
    auto cached = m_Validators.find(kind);
    // A second request for kind 12, for example, returns the same SD00D010 object made by the
    // first.
    if (cached != m_Validators.end()) return cached->second.get();
    auto creator = ValidatorTable().find(kind);
    if (creator == ValidatorTable().end()) throw std::logic_error("妥当性チェックの対象外の画面です。"_mb);
    // The cache missed above, so emplace always inserts. std::map keeps the node in place on later
    // insertions, which is why the returned pointer survives further calls.
    return m_Validators.emplace(kind, creator->second()).first->second.get();
}

void ZqCDataValidatorFactory::clear() {
    while (!m_Validators.empty()) m_Validators.erase(m_Validators.begin());
}
