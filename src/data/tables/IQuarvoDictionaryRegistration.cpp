/*
 * Holds the installed registration, null at first, and a counter that both installing and an
 * explicit note advance.
 */
#include "data/tables/IQuarvoDictionaryRegistration.h"

namespace {
const IQuarvoDictionaryRegistration* gRegistration = nullptr;
quint64 gRegistrationGeneration = 0;
}  // namespace

void SetQuarvoDictionaryRegistration(const IQuarvoDictionaryRegistration* Registration)
{
    gRegistration = Registration;
    // Counts even when the same pointer is set again, since nothing is compared.
    NoteQuarvoDictionaryRegistrationChanged();
}

quint64 QuarvoDictionaryRegistrationGeneration()
{
    return gRegistrationGeneration;
}

void NoteQuarvoDictionaryRegistrationChanged()
{
    ++gRegistrationGeneration;
}

const IQuarvoDictionaryRegistration* QuarvoDictionaryRegistration()
{
    return gRegistration;
}
