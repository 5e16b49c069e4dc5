// The tag replacement of macro parameters and prefixes: "<#Name key=value
// ...>" tags in a text are handed to a handler that returns their
// replacement. A value may be quoted with double quotes to hold blanks or
// ">". A tag without a handler, and text that only looks like a tag start
// without its closing ">", give nothing and stay unchanged respectively.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class TYClass_TableStructure;

enum TProducerType : quint8 { transpt_ParamExt = 0, transpt_MesUnit = 1 };

using TQuarvoTagParams = QList<QPair<QString, QString>>;

class TQuarvoTranslateCOREProducer {
public:
    // (producer, tag name, parameters) -> the replacement.
    using THandler =
        std::function<QString(const TQuarvoTranslateCOREProducer&, const QString&, const TQuarvoTagParams&)>;

    TQuarvoTranslateCOREProducer(const TYClass_TableStructure* ATableStructure, TProducerType AProducerType,
                                 const QString& AUnitSystem, qint32 ATranslateLanguage)
        : TableStructure(ATableStructure), TranslateLanguage(ATranslateLanguage), UnitSystem(AUnitSystem),
          ProducerType(AProducerType)
    {
    }
    TQuarvoTranslateCOREProducer(const QString& AFieldName, TProducerType AProducerType)
        : FieldName(AFieldName), ProducerType(AProducerType)
    {
    }

    // The text with every complete tag replaced.
    QString Content(const QString& AText) const;
    // The value of the parameter (name compared ignoring case); empty when absent.
    static QString TagParam(const TQuarvoTagParams& AParams, const QString& AName);

    const TYClass_TableStructure* TableStructure = nullptr;  // not owned
    qint32 TranslateLanguage = 0;
    QString UnitSystem;
    QString FieldName;
    TProducerType ProducerType;
    THandler OnHTMLTag;
};
