#include "TInicioDesktop.h"

#include "TAmbiente.h"
#include "TIbxUtils.h"
#include "TInicializacao.h"
#include "TTraducaoQt.h"
#include "TTratadorExcecao.h"
#include "TUtilitarios.h"
#include "TfrmEntrada.h"
#include "TfrmPrincipal.h"

#include <QLocale>

TInicioDesktop::TInicioDesktop(const TInstalacao& instalacao) : m_Instalacao(instalacao) {
    m_PrimeiraExecucao = [] {
        TfrmEntrada entrada;
        entrada.exec();
    };
    m_Principal = [] {
        TfrmPrincipal principal;
        principal.RestaurarGeometria();
        principal.exec();
    };
}

QString TInicioDesktop::PastaInstalacao(const QStringList& argumentos) {
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& argumento = argumentos.at(i);
        if (argumento == QLatin1String("--home") && i + 1 < argumentos.size())
            return argumentos.at(i + 1);
        if (argumento.startsWith(QLatin1String("--home=")))
            return argumento.mid(7);
    }
    return TInstalacao::PastaPadrao();
}

void TInicioDesktop::DefinirFormatos() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's own texts (file dialog, standard buttons, edit menus) in Portuguese too; without
    // the catalogue they stay in English and the program goes on.
    TTraducaoQt::Instalar();
}

void TInicioDesktop::LiberarBanco() {
    try {
        if (TDBUtils* banco = TDBUtils::AccessInstance(0))
            banco->Desconectar();
    } catch (const std::exception&) {
        // Leaving: a database that does not answer any more is let go all the same.
    }
    TDBUtils::LiberarInstancia();
}

TInicioDesktop::TFim TInicioDesktop::Executar() {
    DefinirFormatos();
    TIbxUtils& banco = TIbxUtils::Instancia();
    TInicializacao inicio(m_Instalacao, banco, TUtilitarios::Instancia(), TAmbiente::Instancia());
    const TSituacaoInicio situacao = inicio.Iniciar();
    if (situacao != TSituacaoInicio::Pronto) {
        LiberarBanco();
        return situacao == TSituacaoInicio::SemConfiguracao ? TFim::SemConfiguracao : TFim::FalhaBanco;
    }

    TFim fim = TFim::Cancelado;
    const bool concluido = TTratadorExcecao::Executar([&] {
        if (!inicio.PossuiEmpresa())
            m_PrimeiraExecucao();
        // The first-run window may have imported or registered; the main window also checks
        // that the database is still there (its exit frees it).
        if (TDBUtils::AccessInstance(0) == &banco && inicio.PossuiEmpresa()) {
            m_Principal();
            fim = TFim::Encerrado;
        }
    });
    if (!concluido)
        fim = TFim::FalhaBanco;

    // The main window's exit empties the scratch folder and frees the database; any other way
    // out does the same here.
    if (TDBUtils::AccessInstance(0) == &banco) {
        TTratadorExcecao::Executar([&] { inicio.Encerrar(); });
        TDBUtils::LiberarInstancia();
    }
    return fim;
}
