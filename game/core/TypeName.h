#pragma once
// Readable C++ type names for log lines ("AdsController", not the mangled form).
#include <string>
#include <typeinfo>

std::string DemangleTypeName(const char* mangled);

template <class T>
std::string TypeName() {
  return DemangleTypeName(typeid(T).name());
}
