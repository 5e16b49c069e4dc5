// What the pivot of laboratory lists asks of the measurement import's list
// source settings (TYClass_YMesImportDataSourceLDM of the measurement data
// model, a later subsystem, implements it).
#pragma once

#include <QString>
#include <QStringList>

class IQuarvoImportDataSourceLDM {
public:
    // The fields that together identify a sample (GroupFields), in order.
    virtual QStringList GroupFields() const = 0;
    // String property 2: the field that names the parameter of a row.
    virtual QString ParameterNameField() const = 0;
    // String property 3: the field that holds the row's value.
    virtual QString ValueField() const = 0;

protected:
    ~IQuarvoImportDataSourceLDM() = default;
};
