/*
 * Applies the category rules of the worker entry to a TCampos passed by reference. The static
 * checks say which fields a category leaves open, and EscolherCategoria adjusts CBO, movement
 * code, option date and work card. The only state is the work card set aside under category 5,
 * which is kept until another category gives it back or Reiniciar drops it.
 */
#include "TRegrasCategoriaTrabalhador.h"

namespace {
constexpr int kDiretor = 5;
constexpr int kDomestico = 6;
} // namespace

bool TRegrasCategoriaTrabalhador::DataOpcaoAberta(int categoria) {
    return categoria != 1 && categoria != 3 && categoria != 4 && categoria != 7;
}

bool TRegrasCategoriaTrabalhador::CBOAberto(int categoria) {
    return categoria != kDomestico;
}

bool TRegrasCategoriaTrabalhador::CTPSAberta(int categoria) {
    return categoria != kDiretor;
}

void TRegrasCategoriaTrabalhador::EscolherCategoria(int categoria, TCampos& campos) {
    if (categoria == kDomestico) {
        campos.cbo = CBODomestico;
    } else {
        if (campos.cbo.trimmed() == CBODomestico)
            campos.cbo.clear();
        if (campos.codigoMovimentacao.trimmed().compare(QLatin1String("I4"), Qt::CaseInsensitive) == 0)
            campos.codigoMovimentacao.clear();
    }
    InformarAdmissao(categoria, campos);
    if (categoria == kDiretor) {
        // Only the first choice of 5 saves the card. Choosing 5 again would otherwise save the
        // fields it has already emptied.
        if (!m_CTPSGuardada) {
            m_CTPS = campos.ctps;
            m_SerieCTPS = campos.serieCtps;
            m_CTPSGuardada = true;
        }
        campos.ctps.clear();
        campos.serieCtps.clear();
    } else if (m_CTPSGuardada) {
        campos.ctps = m_CTPS;
        campos.serieCtps = m_SerieCTPS;
        // Forgets the card once it is given back, so a later choice does not restore it again.
        Reiniciar();
    }
}

void TRegrasCategoriaTrabalhador::InformarAdmissao(int categoria, TCampos& campos) {
    if (!DataOpcaoAberta(categoria))
        campos.opcao = campos.admissao;
}

void TRegrasCategoriaTrabalhador::Reiniciar() {
    m_CTPSGuardada = false;
    m_CTPS.clear();
    m_SerieCTPS.clear();
}
