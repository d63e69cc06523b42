export const formatPesos = (amount: number) => `$ ${amount}`;
