// The run-time values of the quick view's two report settings (the limit
// list of a list comparison, the measurement programme of a report), which
// the report element fills: the settings are classes of the quick view,
// above the reports, and offer these to them.
#pragma once

#include <QString>

// Class ID 450: ListGroup (1), Listname (2).
class IQuarvoQVCListComparison {
public:
    virtual ~IQuarvoQVCListComparison() = default;
    // The data type of the list comparison, shown with the setting.
    virtual void SetQVCDataType(const QString& DataType) = 0;
};

// Class ID 1070: DatType (1), MesProgram (2).
class IQuarvoQVCMesProgram {
public:
    virtual ~IQuarvoQVCMesProgram() = default;
    // Whether the data type may be chosen as well.
    virtual void SetQVCWithDatTypeSelect(bool WithDatTypeSelect) = 0;
};

inline constexpr quint16 kQVCListComparisonClassID = 450;
inline constexpr quint16 kQVCMesProgramClassID = 1070;
inline constexpr quint16 kQVCSelectionSelElementClassID = 500;
