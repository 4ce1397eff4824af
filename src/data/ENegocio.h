#pragma once

#include "EExcecao.h"

// Raised for programming-level misuse of a business or utility object (never for a user's
// bad input, which validations report through their message number).
class ENegocio : public EExcecao {
public:
    using EExcecao::EExcecao;
    QString NomeClasse() const override { return QStringLiteral("ENegocio"); }
};
