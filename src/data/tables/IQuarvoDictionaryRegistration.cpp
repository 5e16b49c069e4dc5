#include "data/tables/IQuarvoDictionaryRegistration.h"

namespace {
const IQuarvoDictionaryRegistration* gRegistration = nullptr;
}  // namespace

void SetQuarvoDictionaryRegistration(const IQuarvoDictionaryRegistration* Registration)
{
    gRegistration = Registration;
}

const IQuarvoDictionaryRegistration* QuarvoDictionaryRegistration()
{
    return gRegistration;
}
