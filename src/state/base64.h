#pragma once

#include <string>
#include <string_view>

// Standard Base64 with the RFC 4648 alphabet and "=" fill. The saved game keeps its money
// values in this form.
std::string base64_encode(std::string_view bytes);

// Decodes up to the first "=" or the first character outside the alphabet and ignores the
// rest, so a damaged value yields whatever came before the damage. A final group of two or
// three characters gives one or two bytes; a lone final character gives none.
std::string base64_decode(std::string_view text);
