#pragma once

#include "tolvex_version.h"

// The program's own texts, shared by every desktop shell.
namespace tolvex::texts {

inline constexpr const char* applicationTitle = TOLVEX_APPLICATION_TITLE;
inline constexpr const char* alarmCaption = "Alarm";
inline constexpr const char* captionPrefix = "Звонок в ";
inline constexpr const char* chooseAnAction = "Выбери действие по истечении времени.";
inline constexpr const char* fileNotFound = "Файл для открытия не найден.";
inline constexpr const char* switchOffQuestion = "Отключить Звонок?";

} // namespace tolvex::texts
