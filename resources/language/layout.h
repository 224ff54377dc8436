// What every resource script includes first: Windows' styles, and the sizes and styles that the dialogs share.
// Sizes are in dialog units. core/dialogs/string_request.rc is a short example.
#pragma once

#include <winresrc.h>

#include <richedit.h>

// clang-format off

// A control that the code never addresses.
#define IDC_STATIC (-1)

// ---- Kinds of template. The key comes first:  "*:FONTS" PROPERTY_PAGE("Fonts")

// All pages share one size; their controls lie between 7 and PAGE_RIGHT, and between 7 and PAGE_BOTTOM.
#define PAGE_WIDTH  300
#define PAGE_HEIGHT 230
#define PAGE_RIGHT  293
#define PAGE_BOTTOM 223

#define WIZARD_WIDTH  300
#define WIZARD_HEIGHT 170

#define DIALOG_FONT FONT 8, "MS Shell Dlg", 400, 0, 1

#define SHEET_PAGE(title, width, height) \
    DIALOGEX 0, 0, width, height STYLE DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION CAPTION title DIALOG_FONT
#define PROPERTY_PAGE(title) SHEET_PAGE(title, PAGE_WIDTH, PAGE_HEIGHT)
#define WIZARD_PAGE(title)   SHEET_PAGE(title, WIZARD_WIDTH, WIZARD_HEIGHT)

#define MODAL_DIALOG(title, width, height) \
    DIALOGEX 0, 0, width, height STYLE DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU \
    CAPTION title DIALOG_FONT

// A group of controls that another dialog places inside itself and then shows.
#define EMBEDDED_DIALOG(width, height) \
    DIALOGEX 0, 0, width, height STYLE DS_SETFONT | DS_CONTROL | WS_CHILD EXSTYLE WS_EX_CONTROLPARENT DIALOG_FONT

// ---- The last row of a dialog of that size. Other controls end 28 units above its bottom.

#define OK_BUTTON(width, height) DEFPUSHBUTTON "OK", IDOK, width - 57, height - 21, 50, 14, WS_GROUP

#define OK_CANCEL_BUTTONS(width, height) \
    DEFPUSHBUTTON "OK", IDOK, width - 111, height - 21, 50, 14, WS_GROUP \
    PUSHBUTTON "Cancel", IDCANCEL, width - 57, height - 21, 50, 14

#define OK_CANCEL_HELP_BUTTONS(width, height) \
    DEFPUSHBUTTON "OK", IDOK, width - 165, height - 21, 50, 14, WS_GROUP \
    PUSHBUTTON "Cancel", IDCANCEL, width - 111, height - 21, 50, 14 \
    PUSHBUTTON "Help", IDHELP, width - 57, height - 21, 50, 14

// ---- Styles, which follow the size:  COMBOBOX IDC_STOCK, 60, 7, 120, 100, DROP_LIST

// EDITTEXT, 14 high. A number field gets its up-down control from UEdit::SetRange.
#define TEXT_FIELD      ES_AUTOHSCROLL
#define READ_ONLY_FIELD ES_AUTOHSCROLL | ES_READONLY
#define TEXT_AREA       ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL
// COMBOBOX. The height is that of the open list; closed, the box takes 12.
#define DROP_LIST       CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
#define DROP_EDIT       CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP
// LISTBOX, unsorted.
#define SINGLE_LIST     LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP
#define MULTIPLE_LIST   SINGLE_LIST | LBS_EXTENDEDSEL
// AUTORADIOBUTTON: the first of a group, and the others. The control after the group needs WS_GROUP, as labels have.
#define FIRST_RADIO     WS_GROUP | WS_TABSTOP
#define NEXT_RADIO      NOT WS_TABSTOP
// LTEXT that the code fills with a name or a value.
#define VALUE_TEXT      SS_NOPREFIX | SS_ENDELLIPSIS

// ---- Classes with their styles:  CONTROL "", IDC_FONTS, REPORT_LIST | LVS_SINGLESEL, 7, 7, 200, 100

#define REPORT_LIST    "SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_BORDER | WS_TABSTOP
#define SLIDER         "msctls_trackbar32", TBS_AUTOTICKS | WS_TABSTOP
#define PROGRESS_BAR   "msctls_progress32", WS_BORDER
#define RICH_TEXT      "RichEdit20W", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP
#define CHARACTER_GRID "Button", BS_OWNERDRAW
#define OWNER_DRAWN    "Static", SS_OWNERDRAW
#define PICTURE        "Static", SS_BITMAP
#define ICON_PICTURE   "Static", SS_ICON
#define SEPARATOR_LINE "Static", SS_ETCHEDHORZ
#define PREVIEW        "prtbitmap", 0

// ---- Controls that are never shown together may share a place and a mnemonic when they are given different numbers,
// from 1. It comes last, after a style (0 will do):  LTEXT "&Size:", IDC_SIZE, 7, 7, 40, 8, 0, ALTERNATIVE(1)
// The number travels as the help id and changes nothing at run time: the code still shows and hides the controls.
#define ALTERNATIVE(number) 0, number

// clang-format on
