/*
 * Builds the plain-text form of one worker receipt. Titulo picks the heading from the settled
 * flag, and the two static lists name the grid's rows and columns. Texto walks the employer,
 * worker, grid, totals and, when settled, payment fields in the same order the printed page shows
 * them. The page drawing uses the same caption lists, so the text and the picture label the grid
 * alike.
 */
#include "TComprovanteImpresso.h"

QString TComprovanteImpresso::Titulo() const {
    // Only the quitada flag decides the heading; the settlement date itself is not looked at here.
    return quitada ? QStringLiteral("Comprovante do Trabalhador de Recolhimento FGTS Rescisório")
                   : QStringLiteral("Demonstrativo do Trabalhador de Recolhimento FGTS Rescisório");
}

QStringList TComprovanteImpresso::TitulosLinhas() {
    return {QStringLiteral("Remuneração/Saldo"), QStringLiteral("Depósito"), QStringLiteral("JAM"),
            QStringLiteral("Encargos"), QStringLiteral("Contrib.Social")};
}

QStringList TComprovanteImpresso::TitulosColunas() {
    return {QStringLiteral("Mês Anterior a Rescisão"), QStringLiteral("Mês Rescisão"),
            QStringLiteral("Aviso Prévio Indenizado"), QStringLiteral("Multa Rescisória")};
}

QStringList TComprovanteImpresso::Texto() const {
    // The grid's header line starts with " | " so the empty first cell stands over the row
    // captions and each column title lines up with the amounts in the rows below.
    QStringList texto{Titulo(),
                      QStringLiteral("Identificador:  ") + identificador,
                      QStringLiteral("Dados do Empregador"),
                      QStringLiteral("Razão Social: ") + razaoSocial,
                      QStringLiteral("CNPJ/CEI: ") + inscricao,
                      QStringLiteral("Logradouro: ") + logradouro,
                      QStringLiteral("CEP: ") + cep,
                      QStringLiteral("Bairro: ") + bairro,
                      QStringLiteral("Cidade: ") + cidade,
                      QStringLiteral("UF: ") + uf,
                      QStringLiteral("FPAS: ") + fpas,
                      QStringLiteral("Simples: ") + simples,
                      QStringLiteral("CNAE: ") + cnae,
                      QStringLiteral("CNPJ/CEI Tomador de serviço: ") + tomador,
                      QStringLiteral("Dados do Trabalhador"),
                      QStringLiteral("Nome: ") + nome,
                      QStringLiteral("PIS/PASEP: ") + pis,
                      QStringLiteral("Admissão: ") + admissao,
                      QStringLiteral("Data Opcão: ") + opcao,
                      QStringLiteral("Data Nascimento: ") + nascimento,
                      QStringLiteral("Categoria: ") + categoria,
                      QStringLiteral("CTPS: ") + ctps,
                      QStringLiteral("Movimentação: ") + movimentacao,
                      QStringLiteral("Aviso Prévio: ") + avisoPrevio,
                      QStringLiteral("Dissídio/Acordo: ") + dissidio,
                      QStringLiteral("Informações Financeiras"),
                      QStringLiteral(" | ") + TitulosColunas().join(QStringLiteral(" | "))};
    // Captions and valores rows share the index i, so the caption order must match the order of
    // valores' rows; each row reads like "Depósito | a | b | c | d".
    const QStringList linhas = TitulosLinhas();
    for (int i = 0; i < kLinhas; ++i) {
        QStringList celulas{linhas[i]};
        // Every one of the kColunas cells is joined, empty ones included, so a missing amount
        // still leaves its place between the separators.
        for (const QString& valor : valores[static_cast<size_t>(i)])
            celulas << valor;
        texto << celulas.join(QStringLiteral(" | "));
    }
    texto << QStringLiteral("Valor Trabalhador: ") + valorTrabalhador
          << QStringLiteral("Valor Devido pela Empresa: ") + valorEmpresa
          << QStringLiteral("Cabe ao trabalhador os valores de Depósito e JAM");
    // Without quitada the list ends with the note line and has no payment section.
    if (quitada)
        texto << QStringLiteral("Informações de Pagamento da Guia")
              << QStringLiteral("Banco/Agência: ") + bancoAgencia
              << QStringLiteral("Data de Quitação: ") + quitacao;
    return texto;
}
