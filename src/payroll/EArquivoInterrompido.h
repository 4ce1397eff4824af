#pragma once

#include <stdexcept>

// Raised inside a file run when an inconsistency cannot be recorded (its message has no row in
// the catalogue, or the database refused it): the run stops and answers the message number
// kept by the file.
class EArquivoInterrompido : public std::runtime_error {
public:
    EArquivoInterrompido() : std::runtime_error("arquivo interrompido") {}
};
