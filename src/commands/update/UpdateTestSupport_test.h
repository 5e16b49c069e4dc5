// The update tests' server configuration: an address and a publisher key the
// test sets.
#pragma once

#include "commands/update/PackageVerifier.h"

struct TUpdateTestServerConfig : public IUpdateServerConfig {
    QString BaseAddress() const override { return Base; }
    QByteArray PublisherKey() const override { return Key; }
    QString Base;
    QByteArray Key;
};
