#pragma once
// The saved properties of the hosted controls, as a dialog template carries
// them: the numeric edit's data type, limits, maximum length and input
// format, and the grid's columns, header texts, widths and row headers.
#include "uikit/span.h"

namespace uikit {

// The numeric edit control (CVel_Edit).
enum class VelDataType { Int, Double, String };  // "int", "double", "CString"

struct VelEditProperties {
  VelDataType dataType = VelDataType::Double;
  double minValue = 0;     // the input limits of "int" and "double"
  double maxValue = 0;
  int maxLength = 0;       // "CString": most bytes (code page 932) the user may type; 0 = no limit
  // The input format: the most integer and fraction digits a user may type
  // (0 integer digits: no limit; an "int" control ignores the fraction
  // figure), and the template's format flag, carried with them; it changes
  // nothing.
  int integerDigits = 0;
  int fractionDigits = 0;
  bool formatFlag = false;
};

// The grid control (CSpreadSheet).
struct GridColumn {
  const char* header;  // header text of the column
  int width;           // in dialog units
};

struct GridProperties {
  Span<GridColumn> columns;      // data columns 1.. in order
  int rows = 0;                  // data rows at creation
  Span<const char*> rowHeaders;  // texts of the row headers 1.. (fewer: the rest show their numbers)
  int rowHeaderWidth = 24;       // in dialog units; 0: the grid shows no row headers
  // Whether the grid shows its header row; false where captions or buttons
  // above the grid name the columns. A hidden header row takes no room; its
  // texts are still the cells of row 0.
  bool showColumnHeaders = true;
};

}  // namespace uikit
