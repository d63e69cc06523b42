// A list of an answer whose records go out through a view (a copy that leaves out
// what the caller may not see). A long answer makes the copies a slice at a time
// as it is written: copying a year of sales before the first byte took longer
// than writing them. JSON.stringify reads it as the list of views.
export class ViewedList {
  constructor(records, view) {
    this.records = records;
    this.view = view;
  }

  get length() {
    return this.records.length;
  }

  slice(start, end) {
    return this.records.slice(start, end).map(this.view);
  }

  toJSON() {
    return this.records.map(this.view);
  }
}
