// What the display texts of an object ask of later subsystems: the RTF text
// of rich-text macros (graphic basics), a property of a measurement field
// (the measurement model) and the syntax class of layer queries (the layer
// queries). Each is installed by its subsystem at start-up; a text that needs
// one that is not installed fails with the internal error of unregistered
// services, naming it.
#pragma once

#include "model/objects/TQuarvoObjectLayerQueryInfo.h"

#include <QString>
#include <memory>

class TYClass_Record;
class TYClass_Table;

// One RTF document: the RTF source in, the plain text positions out.
// Positions and lengths are in characters of the plain text (0-based).
class IQuarvoRTFText {
public:
    virtual ~IQuarvoRTFText() = default;
    virtual void SetRTFString(const QString& ARTF) = 0;
    virtual QString GetRTFString() const = 0;
    // The position of the next occurrence from AFrom on; -1 when none.
    virtual int FindText(const QString& AText, int AFrom) const = 0;
    virtual QString GetTextRange(int AStart, int ALength) const = 0;
    virtual void ReplaceText(int AStart, int ALength, const QString& ANewText) = 0;
    // Every occurrence; "\" as a line break is the caller's business.
    virtual void ReplaceAll(const QString& AText, const QString& ANewText) = 0;
};

class IQuarvoRTFTextFactory {
public:
    virtual ~IQuarvoRTFTextFactory() = default;
    virtual std::unique_ptr<IQuarvoRTFText> CreateRTFText() const = 0;
};
void SetQuarvoRTFTextFactory(const IQuarvoRTFTextFactory* AFactory);
const IQuarvoRTFTextFactory* QuarvoRTFTextFactory();
// The installed factory; raises the unregistered-service error naming "TQuarvoRTF".
const IQuarvoRTFTextFactory& RequiredQuarvoRTFTextFactory();
// Installs the program's factory: RTF documents of the foundation's
// TQuarvoRTF (the start-up calls it).
void InstallQuarvoRTFTextFactory();

class IQuarvoMeasurementFieldProperties {
public:
    virtual ~IQuarvoMeasurementFieldProperties() = default;
    // COMPLEX_GetFieldProperty: the property of the data type's field, empty
    // when the data type, the field or the property is unknown.
    virtual QString GetFieldProperty(const QString& ADataType, const QString& AFieldName,
                                     const QString& APropertyName) const = 0;
};
void SetQuarvoMeasurementFieldProperties(const IQuarvoMeasurementFieldProperties* AService);
const IQuarvoMeasurementFieldProperties* QuarvoMeasurementFieldProperties();
const IQuarvoMeasurementFieldProperties& RequiredQuarvoMeasurementFieldProperties();

class IQuarvoLayerSyntaxClasses {
public:
    virtual ~IQuarvoLayerSyntaxClasses() = default;
    // The ID of the object type's syntax class for the layer table; -1 when none.
    virtual int GetSyntaxOperationID(const QString& AObjectType, const QString& ALayerTable) const = 0;
    // The error text of a layer; empty when it passes.
    virtual QString SVQMain_CheckSchichtSyntaxGLS(const TQuarvoObjectLayerQueryInfo& AInfo,
                                                  const TYClass_Table& ATable,
                                                  const TYClass_Record& ARecord) const = 0;
};
void SetQuarvoLayerSyntaxClasses(const IQuarvoLayerSyntaxClasses* AService);
const IQuarvoLayerSyntaxClasses* QuarvoLayerSyntaxClasses();
const IQuarvoLayerSyntaxClasses& RequiredQuarvoLayerSyntaxClasses();
