// What the database settings ask of the physical connection they are linked
// to: the database system and the connection kind. The connection class
// implements it; the settings only hold a non-owning pointer to it.
#pragma once

#include "data/database/TYDO_Types.h"

class IQuarvoDatabaseProvider {
public:
    static constexpr const char* IID = "5D0E7B2A-3C41-4F8E-9B6D-2A7C1E4F8D03";
    virtual TYDO_ProviderType GetProviderType() const = 0;
    virtual TYDO_DataBaseType QuarvoDBType() const = 0;

protected:
    ~IQuarvoDatabaseProvider() = default;
};
