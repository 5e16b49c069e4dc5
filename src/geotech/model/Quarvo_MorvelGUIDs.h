// The GUIDs the geotechnical classes know by name. Configurations and stored
// objects name these items; the program's own rules (defaults, migrations,
// presets, the spudcan preview) depend on exactly these texts, so they are
// kept in one place. Each is compared with SameMorvelGUID (ignoring case).
#pragma once

#include <QString>

namespace MorvelGUID {

// The unit system of new ground masses, foundations and executions when the
// configuration names no other.
inline const QString DefaultUnitSystem = QStringLiteral("{023F5472-502D-4222-B303-084E59527B23}");

// The bottom-depth definition every ground unit's bottom variant copies
// ("GMM_ZBOT").
inline const QString GroundUnitBottom = QStringLiteral("{C5B57EBD-231F-436F-B986-F24601D41B18}");

// A ground unit's value of the first property is copied to the two others
// when they are missing (older units stored one value for all three).
inline const QString BehaviourCopySource = QStringLiteral("{B22A5679-A6D7-4D86-A067-4DD4B39624E0}");
inline const QString BehaviourCopyFirst = QStringLiteral("{75F7109F-AB9C-4625-A924-AEDF4F0757B2}");
inline const QString BehaviourCopySecond = QStringLiteral("{13538691-7092-48C7-8AE5-8C74E5C9D5FD}");

// The retired model whose chosen norms pass to its successor on loading.
inline const QString RetiredModel = QStringLiteral("{27A0A443-0CCD-4964-A3D7-35A0DCD41321}");
inline const QString RetiredModelSuccessor = QStringLiteral("{1F6E8C9C-5ED6-4657-9AA8-97E023114CD2}");

// The spudcan presets: two models with two norms each.
inline const QString SpudcanPresetModel1 = QStringLiteral("{310D6B21-885A-4180-855F-2A141FA39D17}");
inline const QString SpudcanPresetNorms1 =
    QStringLiteral("{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}");
inline const QString SpudcanPresetModel2 = QStringLiteral("{272A64D6-76E1-425B-878D-8958483200BA}");
inline const QString SpudcanPresetNorms2 =
    QStringLiteral("{BD04E0B2-EC96-493B-879B-FDEF248406C5},{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}");

// The spudcan foundation type, which is also the GUID of its analysis.
inline const QString Spudcan = QStringLiteral("{80E96BE2-3C89-42E6-9501-B970EE9F043D}");

// The spudcan preview's values: section diameter and height, the
// foundation's footprint shape and its length ratio.
inline const QString SpudcanSectionDiameter = QStringLiteral("{F3F3D393-E517-4367-BEBC-F3F18F9978DF}");
inline const QString SpudcanSectionHeight = QStringLiteral("{80D273AE-2167-4ADA-A07A-A75FF1E32EF6}");
inline const QString SpudcanShape = QStringLiteral("{4C10E884-2922-4210-9DAC-C9F08CED4BE9}");
inline const QString SpudcanRatio = QStringLiteral("{F445865E-E052-42ED-942D-4EA1B95D4DF7}");

}  // namespace MorvelGUID
