// The frames of the jobs that write into the object database: the
// ground-description export (method and publication step: the description
// type) and the unpacking of data sequences (a hint).
#pragma once

#include "model/exports/TYClass_QueryMethod_DatabaseExports.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <span>

class QComboBox;
class QLabel;

// A description type of the ground-description configuration: its name
// and the data-source macro put behind the structure descriptor.
struct TGroundDescriptionTypeEntry {
    QString Name;
    QString Macro;
};

class TYFRM_PublicationMethodExportGroundDescriptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodExportGroundDescriptions)
public:
    explicit TYFRM_PublicationMethodExportGroundDescriptions(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodExportGroundDescriptions() override;

    QLabel* lbl_DescriptionType = nullptr;
    QLabel* lbl_ExportGroundDesc = nullptr;
    QComboBox* ddl_DescriptionTypes = nullptr;

    // Offered after "First borehole log"; the database's ground-description
    // structure descriptor.
    QList<TGroundDescriptionTypeEntry> DescriptionTypes;
    QString GroundDescriptionDescriptor;
    std::function<void(const QString& Text, const QString& Caption)> ShowInformation;

    void BeforeExecute(bool& CanExecute);

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodExportGroundDescriptions* Method() const;
};

class TYFRM_PublicationElementExportGroundDesc : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationElementExportGroundDesc)
public:
    explicit TYFRM_PublicationElementExportGroundDesc(QWidget* Parent = nullptr);

    QLabel* PNHint = nullptr;
    QLabel* lbl_DescriptionType = nullptr;
    QComboBox* ddl_DescriptionTypes = nullptr;
    QList<TGroundDescriptionTypeEntry> DescriptionTypes;

protected:
    void FillEdits() override;

private:
    TYClass_PublicationElementExportGroundDesc* Step() const;
};

class TYFRM_PublicationElementUnzipDataSequences : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationElementUnzipDataSequences)
public:
    explicit TYFRM_PublicationElementUnzipDataSequences(QWidget* Parent = nullptr);
    QLabel* PNHint = nullptr;
};

std::span<const TQuarvoFrameClass* const> GroundDescriptionExportFrameClasses();
