/*
 * Maps a report name and its filters to a document. Montar dispatches to Guias, Comprovantes or
 * Listagem, and each of them first rejects filters it does not take, parses the list filters, asks
 * the matching TRel* class for data and wraps that data in a TDocumento with a header built from
 * the database and the stored moment. An empty result yields a message code or plain text instead
 * of a document, and a bad name or filter yields only erro. The database is held by reference, so
 * it must outlive the catalogue.
 */
#include "TCatalogoRelatorios.h"

#include "TCabecalhoImpressao.h"
#include "TDocumentoComprovante.h"
#include "TDocumentoGuia.h"
#include "TRelAlteracoesCadastrais.h"
#include "TRelArquivosEnviados.h"
#include "TRelComprovanteTrabalhador.h"
#include "TRelEmpresas.h"
#include "TRelGuiaEmpresa.h"
#include "TRelReenvioGuias.h"
#include "TRelSolicitacaoSaldo.h"
#include "TRelTrabalhadores.h"
#include "TRenderizadorRelatorio.h"

#include <QDir>
#include <QImage>

namespace {

// Checks that every filter given is one the report takes.
QString FiltrosDesconhecidos(const QMap<QString, QString>& filtros, const QStringList& aceitos) {
    // QMap iterates in key order, so with several unknown keys the message names the
    // alphabetically first; an empty accepted list is written as "nenhum".
    for (auto it = filtros.cbegin(); it != filtros.cend(); ++it)
        if (!aceitos.contains(it.key()))
            return QStringLiteral("Filtro desconhecido: %1 (aceitos: %2)")
                .arg(it.key(),
                     aceitos.isEmpty() ? QStringLiteral("nenhum") : aceitos.join(QStringLiteral(", ")));
    return QString();
}

// Splits on commas, drops empty pieces and trims the rest: "1, 2,,3" gives 1, 2 and 3, and a
// missing filter gives an empty list.
QStringList Lista(const QString& texto) {
    QStringList itens;
    for (const QString& item : texto.split(QLatin1Char(','), Qt::SkipEmptyParts))
        itens << item.trimmed();
    return itens;
}

} // namespace

// momento is moved in and used for the header of every document this catalogue builds.
TCatalogoRelatorios::TCatalogoRelatorios(TDBUtils& banco, const QString& pastaPrograma, QDateTime momento)
    : m_Banco(banco), m_PastaPrograma(pastaPrograma), m_Momento(std::move(momento)) {}

QStringList TCatalogoRelatorios::Nomes() {
    return {QStringLiteral("guias"),    QStringLiteral("comprovantes"),      QStringLiteral("enviados"),
            QStringLiteral("empresas"), QStringLiteral("trabalhadores"),     QStringLiteral("alteracoes"),
            QStringLiteral("reenvios"), QStringLiteral("solicitacoes-saldo")};
}

QString TCatalogoRelatorios::Uso() {
    return QStringLiteral(
        "  guias [codigo=LINHA,...]                 guias de recolhimento (todas as guardadas)\n"
        "  comprovantes [codigo=LINHA,...] [pis=N,...]  comprovantes dos trabalhadores\n"
        "  enviados [protocolo=P] [inscricao=N,...]      arquivos rescisórios enviados\n"
        "  empresas                                      empresas da base\n"
        "  trabalhadores [ordem=pis|nome|admissao|categoria]  trabalhadores da base\n"
        "  alteracoes                                    alterações cadastrais confirmadas\n"
        "  reenvios [protocolo=P] [inscricao=N,...]      solicitações de reenvio de guias processadas\n"
        "  solicitacoes-saldo [protocolo=P] [inscricao=N,...]  solicitações de saldo rescisório enviadas\n");
}

// Matching is exact and case-sensitive, and the six listing names all go to Listagem.
TCatalogoRelatorios::TResultado TCatalogoRelatorios::Montar(const QString& nome,
                                                            const QMap<QString, QString>& filtros) const {
    if (nome == QStringLiteral("guias"))
        return Guias(filtros);
    if (nome == QStringLiteral("comprovantes"))
        return Comprovantes(filtros);
    if (nome == QStringLiteral("enviados") || nome == QStringLiteral("empresas") ||
        nome == QStringLiteral("trabalhadores") || nome == QStringLiteral("alteracoes") ||
        nome == QStringLiteral("reenvios") || nome == QStringLiteral("solicitacoes-saldo"))
        return Listagem(nome, filtros);
    // Any other name sets only erro, which lists the accepted names.
    TResultado resultado;
    resultado.erro = QStringLiteral("Relatório desconhecido: %1 (relatórios: %2)")
                         .arg(nome, Nomes().join(QStringLiteral(", ")));
    return resultado;
}

TCatalogoRelatorios::TResultado TCatalogoRelatorios::Guias(const QMap<QString, QString>& filtros) const {
    TResultado resultado;
    resultado.erro = FiltrosDesconhecidos(filtros, {QStringLiteral("codigo")});
    if (!resultado.erro.isEmpty())
        return resultado;
    // An absent "codigo" filter reaches Guias as an empty list.
    auto guias = TRelGuiaEmpresa(m_Banco).Guias(Lista(filtros.value(QStringLiteral("codigo"))));
    // Nothing found: the message code is returned with no document.
    if (guias.empty()) {
        resultado.mensagem = QStringLiteral("RE0086");
        return resultado;
    }
    // The bank's logo, when the installation has one.
    const QImage logo(QDir(m_PastaPrograma).filePath(QStringLiteral("VASK/_img/FGTS.bmp")));
    // A missing bitmap gives a null QImage, and it is passed on as is.
    resultado.documento =
        std::make_unique<TDocumentoGuia>(std::move(guias), TCabecalhoImpressao::Do(m_Banco, m_Momento), logo);
    return resultado;
}

TCatalogoRelatorios::TResultado
TCatalogoRelatorios::Comprovantes(const QMap<QString, QString>& filtros) const {
    TResultado resultado;
    resultado.erro = FiltrosDesconhecidos(filtros, {QStringLiteral("codigo"), QStringLiteral("pis")});
    if (!resultado.erro.isEmpty())
        return resultado;
    QList<qint64> pis;
    for (const QString& numero : Lista(filtros.value(QStringLiteral("pis")))) {
        bool ok = false;
        // toLongLong fails on anything that is not an integer, e.g. "12a", and the first bad
        // number stops the report.
        pis << numero.toLongLong(&ok);
        if (!ok) {
            resultado.erro = QStringLiteral("PIS inválido no filtro: %1").arg(numero);
            return resultado;
        }
    }
    auto comprovantes =
        TRelComprovanteTrabalhador(m_Banco).Comprovantes(Lista(filtros.value(QStringLiteral("codigo"))), pis);
    if (comprovantes.empty()) {
        resultado.mensagem = QStringLiteral("RE0086");
        return resultado;
    }
    resultado.documento = std::make_unique<TDocumentoComprovante>(
        std::move(comprovantes), TCabecalhoImpressao::Do(m_Banco, m_Momento));
    return resultado;
}

TCatalogoRelatorios::TResultado TCatalogoRelatorios::Listagem(const QString& nome,
                                                              const QMap<QString, QString>& filtros) const {
    TResultado resultado;
    TRelatorio relatorio;
    // Three groups share this method: the sent-file and request listings (protocolo and inscricao
    // filters), empresas and alteracoes (no filters), and trabalhadores (ordem).
    const bool envios = nome == QStringLiteral("enviados") || nome == QStringLiteral("reenvios") ||
                        nome == QStringLiteral("solicitacoes-saldo");
    if (envios) {
        resultado.erro =
            FiltrosDesconhecidos(filtros, {QStringLiteral("protocolo"), QStringLiteral("inscricao")});
        QList<qint64> inscricoes;
        for (const QString& numero : Lista(filtros.value(QStringLiteral("inscricao")))) {
            bool ok = false;
            inscricoes << numero.toLongLong(&ok);
            // Parsing goes on past a bad number, so the message kept names the last bad one and
            // replaces any unknown-filter message.
            if (!ok)
                resultado.erro = QStringLiteral("Inscrição inválida no filtro: %1").arg(numero);
        }
        if (!resultado.erro.isEmpty())
            return resultado;
        // Empty when the filter is absent.
        const QString protocolo = filtros.value(QStringLiteral("protocolo"));
        if (nome == QStringLiteral("enviados"))
            relatorio = TRelArquivosEnviados(m_Banco).Montar(protocolo, inscricoes);
        else if (nome == QStringLiteral("reenvios"))
            relatorio = TRelReenvioGuias(m_Banco).Montar(protocolo, inscricoes);
        else
            relatorio = TRelSolicitacaoSaldo(m_Banco).Montar(protocolo, inscricoes);
    } else if (nome == QStringLiteral("empresas") || nome == QStringLiteral("alteracoes")) {
        // An empty accepted list makes any filter an error.
        resultado.erro = FiltrosDesconhecidos(filtros, {});
        if (!resultado.erro.isEmpty())
            return resultado;
        relatorio = nome == QStringLiteral("empresas") ? TRelEmpresas(m_Banco).Montar()
                                                       : TRelAlteracoesCadastrais(m_Banco).Montar();
    } else {
        resultado.erro = FiltrosDesconhecidos(filtros, {QStringLiteral("ordem")});
        TRelTrabalhadores::TOrdem ordem = TRelTrabalhadores::TOrdem::Nome;
        // Defaults to the name of Nome, so an absent filter parses back to the default order.
        const QString nomeOrdem = filtros.value(QStringLiteral("ordem"), TRelTrabalhadores::NomeOrdem(ordem));
        // The order is checked only when the filter keys are valid, so an unknown key is reported
        // first.
        if (resultado.erro.isEmpty() && !TRelTrabalhadores::LerOrdem(nomeOrdem, ordem))
            resultado.erro =
                QStringLiteral("Ordem desconhecida: %1 (pis, nome, admissao ou categoria)").arg(nomeOrdem);
        if (!resultado.erro.isEmpty())
            return resultado;
        relatorio = TRelTrabalhadores(m_Banco).Montar(ordem);
    }
    if (relatorio.Vazio()) {
        // The two request listings say so in a plain box, the others with the catalogued message.
        if (nome == QStringLiteral("reenvios") || nome == QStringLiteral("solicitacoes-saldo"))
            resultado.textoVazio = QStringLiteral("Não há dados para gerar o relatório");
        else
            resultado.mensagem = QStringLiteral("RE0086");
        // Exactly one of mensagem and textoVazio is set here, and documento stays empty.
        return resultado;
    }
    // Every listing goes through the same renderer; only guias and comprovantes have document
    // types of their own.
    resultado.documento = std::make_unique<TRenderizadorRelatorio>(
        std::move(relatorio), TCabecalhoImpressao::Do(m_Banco, m_Momento));
    return resultado;
}
