/*
 * Lists the inconsistencies of a file load. Montar filters a TInconsistencia listing by file kind
 * and hands it to Linhas, which the closing report also uses. Linhas walks the listing once and
 * writes a responsible group and a company group whenever their heading text changes. It writes
 * one detail line per row with the zero-padded message number, its text, the PIS, the worker and
 * the admission date. The local helpers format inscriptions, PIS numbers and dates, which the
 * listing holds as text.
 */
#include "TRelInconsistenciaCarga.h"

#include "TConsultasSistema.h"
#include "TFormatacao.h"
#include "TInconsistencia.h"
#include "TTextoInconsistencia.h"

namespace {

// Type 1 with the CNPJ mask, type 2 in 12 digits, any other type as stored.
QString Inscricao(const QString& tipo, const QString& numero, bool outrosComoCnpj) {
    const QString digitos = numero.trimmed();
    if (digitos.isEmpty())
        return QString();
    // Responsible inscriptions (outrosComoCnpj false) get the CNPJ mask only for type 1, while
    // company inscriptions get it for every type but 2. Type "3" with number "123" therefore
    // prints masked for a company and as "123" for a responsible.
    if (tipo.trimmed() == QStringLiteral("1") || (outrosComoCnpj && tipo.trimmed() != QStringLiteral("2")))
        return TFormatacao::MascaraCNPJ(digitos);
    if (tipo.trimmed() == QStringLiteral("2"))
        return digitos.rightJustified(12, QChar(u'0'));
    return digitos;
}

QString Pis(const QString& pis) {
    const QString texto = pis.trimmed();
    // Empty or "0" means there is no PIS, and it prints blank.
    return texto.isEmpty() || texto == QStringLiteral("0") ? QString() : TFormatacao::MascaraPIS(texto);
}

// "ddmmyyyy" as "dd/mm/yyyy"; the null date (30/12/1899) as "00000000".
QString Admissao(const QString& data) {
    // Text that is not exactly 8 characters long is returned unchanged.
    if (data.size() != 8)
        return data;
    if (data == QStringLiteral("30121899"))
        return QStringLiteral("00000000");
    return data.left(2) + QStringLiteral("/") + data.mid(2, 2) + QStringLiteral("/") + data.mid(4);
}

} // namespace

TRelInconsistenciaCarga::TRelInconsistenciaCarga(TDBUtils& banco) : m_Banco(banco) {}

QString TRelInconsistenciaCarga::TipoArquivo(int arquivo) {
    switch (arquivo) {
    case 1:
        return QStringLiteral("FOLHA DE PAGAMENTO");
    case 2:
        return QStringLiteral("ARQUIVO SALDO RESCISÓRIO");
    case 4:
        return QStringLiteral("ARQUIVO GUIAS PARA RECOLHIMENTO");
    case 5:
        return QStringLiteral("ARQUIVO GUIAS PROCESSADAS");
    default:
        return QString();
    }
}

void TRelInconsistenciaCarga::Linhas(TInconsistencia& inconsistencias, bool comRegistro,
                                     TRelatorio& relatorio, const QString& janelaProrata) {
    if (comRegistro)
        relatorio.colunas = {{QStringLiteral("REGISTRO"), 7, false},
                             {QStringLiteral("LINHA DO ERRO"), 8, false},
                             {QStringLiteral("CODIGO - DESCRICAO DO ERRO"), 50, false},
                             {QStringLiteral("PIS/PASEP"), 12, false},
                             {QStringLiteral("TRABALHADOR"), 23, false},
                             {QStringLiteral("ADMISSÃO"), 10, false}};
    else
        relatorio.colunas = {{QStringLiteral("CODIGO - DESCRICAO DO ERRO"), 55, false},
                             {QStringLiteral("PIS/PASEP"), 12, false},
                             {QStringLiteral("TRABALHADOR"), 23, false},
                             {QStringLiteral("ADMISSÃO"), 10, false}};
    QString responsavelAtual;
    QString empresaAtual;
    for (inconsistencias.Primeiro(); !inconsistencias.Fim(); inconsistencias.Proximo()) {
        const QString inscricaoResponsavel = Inscricao(inconsistencias.TipoInscricaoResponsavel(),
                                                       inconsistencias.InscricaoResponsavel(), false);
        const QString responsavel = inscricaoResponsavel.isEmpty()
                                        ? QString()
                                        : QStringLiteral("RESPONSÁVEL: ") + inscricaoResponsavel +
                                              QStringLiteral(" - ") +
                                              inconsistencias.RazaoSocialResponsavel().trimmed();
        // A new responsible resets the company key, so a company already seen under another
        // responsible gets its group line again. An empty heading writes no group but still
        // becomes the current key.
        if (responsavel != responsavelAtual) {
            responsavelAtual = responsavel;
            empresaAtual.clear();
            if (!responsavel.isEmpty())
                relatorio.linhas.push_back(TLinhaRelatorio::Grupo(responsavel));
        }
        const QString inscricaoEmpresa =
            Inscricao(inconsistencias.TipoInscricaoEmpresa(), inconsistencias.InscricaoEmpresa(), true);
        const QString empresa = inscricaoEmpresa.isEmpty()
                                    ? QString()
                                    : QStringLiteral("EMPRESA: ") + inscricaoEmpresa + QStringLiteral(" - ") +
                                          inconsistencias.RazaoSocial().trimmed();
        if (empresa != empresaAtual) {
            empresaAtual = empresa;
            if (!empresa.isEmpty())
                relatorio.linhas.push_back(TLinhaRelatorio::Grupo(empresa));
        }
        // The message number is zero-filled to 4 digits: message 7 prints as "0007 - " followed by
        // its text.
        QString descricao = QStringLiteral("%1").arg(inconsistencias.Mensagem(), 4, 10, QChar(u'0')) +
                            QStringLiteral(" - ") + TTextoInconsistencia::Texto(inconsistencias);
        // Only message 201 carries the prorata window text, and only when that text is not empty.
        if (inconsistencias.Mensagem() == 201 && !janelaProrata.isEmpty())
            descricao += QStringLiteral(" ") + janelaProrata;
        QStringList textos;
        if (comRegistro)
            textos << inconsistencias.Registro().trimmed()
                   << (inconsistencias.Linha() == 0 ? QString() : QString::number(inconsistencias.Linha()));
        // Rows have six values with the record and line columns and four without, matching the two
        // column sets above.
        textos << descricao << Pis(inconsistencias.PIS()) << inconsistencias.NomeEmpregado().trimmed()
               << Admissao(inconsistencias.DataAdmissao());
        relatorio.linhas.push_back(TLinhaRelatorio::Detalhe(textos));
    }
}

TRelatorio TRelInconsistenciaCarga::Montar(int arquivo) const {
    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE CARGA");
    relatorio.cabecalho << QStringLiteral("Tipo de Arquivo: ") + TipoArquivo(arquivo);
    TInconsistencia inconsistencias(&m_Banco);
    inconsistencias.DefinirFiltroArquivo(QString::number(arquivo));
    // The file filter must be set before Listar. When Listar returns false, the report keeps only
    // its title and file-kind header, and the prorata window text is not fetched.
    if (inconsistencias.Listar())
        Linhas(inconsistencias, true, relatorio, TConsultasSistema(m_Banco).TextoJanelaProrata(false));
    return relatorio;
}
