#pragma once

// The window's layout, the same in every desktop shell: where each control stands (pixels at
// 96 dpi, in the client area), its text, its hint and the name a screen reader gives a
// control that shows no text of its own, and the file chooser's filters.
namespace tolvex::layout {

struct Control {
    int left;
    int top;
    int width;
    int height;
    const char* text = "";
    const char* hint = "";
    const char* name = "";
};

inline constexpr int clientWidth = 144;
inline constexpr int clientHeight = 210;

inline constexpr Control Edit_H{8, 8, 25, 17, "", "", "Час"};
inline constexpr Control Lab_H{40, 8, 20, 17, "час."};
inline constexpr Control Edit_M{72, 8, 25, 17, "", "", "Минута"};
inline constexpr Control Lab_M{104, 8, 23, 17, "мин."};
inline constexpr Control CBox_Mess{8, 32, 128, 17, "Показать сообщение"};
inline constexpr Control Edit_Mes{8, 56, 128, 21, "", "", "Текст сообщения"};
inline constexpr Control CBox_File{8, 84, 97, 17, "Открыть файл"};
inline constexpr Control SBut{112, 84, 25, 17, "", "Выбрать файл для запуска", "Выбрать файл для запуска"};
inline constexpr Control Edit_File{8, 108, 128, 21, "", "", "Файл для открытия"};
inline constexpr Control CBox_Repeat{8, 136, 128, 17, "Повторять действия"};
// Its two runs of spaces make room for the interval and count fields that lie over it.
inline constexpr Control Lab_Repeat{8, 160, 128, 17, "через           мин.        раз"};
inline constexpr Control Edit_RM{42, 160, 24, 17, "", "", "Интервал повтора, мин."};
inline constexpr Control Edit_RK{97, 160, 16, 17, "", "", "Число повторов"};
inline constexpr Control Pan_Start{8, 184, 60, 18, "Запуск", "Запустить будильник"};
inline constexpr Control Pan_Cancel{76, 184, 60, 18, "Отмена", "Выйти из программы"};

struct FileFilter {
    const char* description;
    const char* patterns; // separated by ";"
};

inline constexpr FileFilter fileFilters[] = {
    {"Исполняемые файлы (*.exe;*.com)", "*.exe;*.com"},
    {"Файлы Microsoft Office (*.doc;*.xls;*.ppt)", "*.doc;*.xls;*.ppt"},
    {"Web-страницы (*.htm, *.html)", "*.htm; *.html"},
    {"Текстовые файлы (*.txt;*.diz;*.nfo)", "*.txt;*.diz;*.nfo"},
    {"Все файлы (*.*)", "*.*"},
};

} // namespace tolvex::layout
