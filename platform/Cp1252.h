#pragma once

// Windows-1252, the single-byte code page of every model and file text.

// The UTF-16 code unit of a byte.
char16_t cp1252ToUnicode(unsigned char byte);

// The byte of a UTF-16 code unit, or '?' for one the code page lacks.
char unicodeToCp1252(char16_t unit);
