#pragma once
// The validators of the processing controller, by screen kind: each is made on its first request
// and then serves every check of its kind until clear().
#include <map>
#include <memory>

#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorFactory {
public:
    ZqCDataValidatorFactory() = default;
    ~ZqCDataValidatorFactory();
    ZqCDataValidatorFactory(const ZqCDataValidatorFactory&) = delete;
    ZqCDataValidatorFactory& operator=(const ZqCDataValidatorFactory&) = delete;

    // The validator of the screen kind, owned by the factory. A kind without a validator throws
    // std::logic_error("妥当性チェックの対象外の画面です。").
    ZqCDataValidator* getValidator(int kind);
    // Deletes the validators made so far, in ascending order of kind.
    void clear();

private:
    std::map<int, std::unique_ptr<ZqCDataValidator>> m_Validators;
};
