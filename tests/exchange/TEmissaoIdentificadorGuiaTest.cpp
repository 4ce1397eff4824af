#include "TEmissaoIdentificadorGuia.h"
#include "TCodigoBarras.h"
#include "TRelogioTeste.h"

#include <QSet>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QDateTime kInicio(QDate(2005, 6, 1), QTime(10, 20, 30, 400));

// Branches of one company root share digits 2 to 8 of the inscription; other roots do not.
constexpr qint64 kMatriz = 33444555000172LL;
constexpr qint64 kFilial = 33444555000253LL;
constexpr qint64 kOutraRaiz = 44555666000133LL;

struct TCaso {
    std::string nome;
    std::vector<qint64> inscricoes;
    // Identifiers stored with guides before the run.
    QSet<QString> gravados;
    // How many times the issuer runs the list (a second run is a retry in the same process).
    int execucoes = 1;
    // The seconds after 10:20:30 each identifier names, in order of issue.
    std::vector<int> segundos;
    int esperadoMs = 0;
};

TEST(TEmissaoIdentificadorGuia, TwoGuidesNeverShareAnIdentifierAndWaitsAreOnlyWhatIsNeeded) {
    std::vector<qint64> vinteFiliais;
    std::vector<int> vinteSegundos;
    for (int i = 0; i < 20; ++i) {
        vinteFiliais.push_back(kMatriz + i * 100);
        vinteSegundos.push_back(i);
    }
    const QString gravado = TCodigoBarras::CampoLivre(kMatriz, kInicio);
    const std::vector<TCaso> casos = {
        {"different roots in one second", {kMatriz, kOutraRaiz, 191}, {}, 1, {0, 0, 0}, 0},
        // The first waits the rest of its second, the others a whole second each.
        {"twenty branches of one root", vinteFiliais, {}, 1, vinteSegundos, 600 + 18 * 1000},
        {"same root after another root", {kMatriz, kOutraRaiz, kFilial}, {}, 1, {0, 0, 1}, 600},
        {"retry right after a failed run", {kMatriz, kOutraRaiz}, {}, 2, {0, 0, 1, 1}, 600},
        {"identifier already stored", {kMatriz, kOutraRaiz}, {gravado}, 1, {1, 1}, 600},
        {"stored identifier of another root", {kOutraRaiz}, {gravado}, 1, {0}, 0},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TRelogioTeste relogio(kInicio);
        TEmissaoIdentificadorGuia emissao;
        std::vector<int> segundos;
        QSet<QString> emitidos;
        for (int execucao = 0; execucao < caso.execucoes; ++execucao)
            for (const qint64 inscricao : caso.inscricoes) {
                const QDateTime instante = emissao.Emitir(
                    inscricao, relogio, [&caso](const QString& id) { return caso.gravados.contains(id); });
                const QString identificador = TCodigoBarras::CampoLivre(inscricao, instante);
                EXPECT_FALSE(emitidos.contains(identificador)) << identificador.toStdString();
                EXPECT_FALSE(caso.gravados.contains(identificador)) << identificador.toStdString();
                emitidos.insert(identificador);
                segundos.push_back(static_cast<int>(kInicio.time().addMSecs(-400).secsTo(instante.time())));
            }
        EXPECT_EQ(segundos, caso.segundos);
        EXPECT_EQ(relogio.Esperado(), caso.esperadoMs);
    }
}

TEST(TEmissaoIdentificadorGuia, AnInscriptionWithoutIdentifierTakesTheCurrentInstant) {
    TRelogioTeste relogio(kInicio);
    TEmissaoIdentificadorGuia emissao;
    EXPECT_EQ(emissao.Emitir(-1, relogio), kInicio);
    EXPECT_EQ(emissao.Emitir(-1, relogio), kInicio);
    EXPECT_EQ(relogio.Esperado(), 0);
}

} // namespace
