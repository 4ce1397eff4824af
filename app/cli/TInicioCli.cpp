#include "TInicioCli.h"

#include "TAmbiente.h"
#include "TIbxUtils.h"
#include "TUtilitarios.h"

TInicioCli::TInicioCli(const TInstalacao& instalacao)
    : m_Banco(TIbxUtils::Instancia()), m_Ambiente(TAmbiente::Instancia()),
      m_Inicio(instalacao, m_Banco, TUtilitarios::Instancia(), m_Ambiente) {
    m_Pronto = m_Inicio.Iniciar() == TSituacaoInicio::Pronto;
}

TInicioCli::~TInicioCli() {
    if (!m_Pronto)
        return;
    try {
        m_Inicio.Encerrar();
    } catch (const std::exception&) {
        // The exit never raises: the command's outcome is what the user must see.
    }
}
